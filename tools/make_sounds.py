#!/usr/bin/env python3
"""Synthesises every sound of the game into assets/Sounds/.

Run it again after changing a recipe; the same recipe always gives the same file. All pitched sounds
keep to the notes of A minor and C major, so that any two of them agree when they overlap.
"""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 44100
FOLDER = Path(__file__).resolve().parent.parent / "assets" / "Sounds"
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}

# Timbres, as (frequency ratio, strength) partials.
PURE = [(1, 1.0)]
ROUND = [(1, 1.0), (2, 0.25), (3, 0.08)]
GLASS = [(1, 1.0), (2, 0.3), (4, 0.12), (6, 0.03)]
HOLLOW = [(1, 1.0), (3, 0.3), (5, 0.1), (7, 0.03)]
WARM = [(1, 1.0), (1.004, 0.6), (2, 0.4), (3, 0.2), (4, 0.08)]


# ---- Building blocks. A signal is a list of samples. ----


def note(name):
    """The frequency of a note such as "A4"."""
    return 440 * 2 ** (SEMITONES[name[0]] / 12 + int(name[1]) - 4)


def envelope(t, seconds, attack):
    """Rises smoothly during the attack, then dies away to exactly nothing at the end."""
    if t < attack:
        return math.sin(math.pi / 2 * t / attack) ** 2
    gone = (t - attack) / (seconds - attack)
    return math.exp(-4 * gone) * (1 - gone**4)


def sweep(start, end, t, seconds):
    """A frequency that glides from start to end in even musical steps, then stays there."""
    return start * (end / start) ** min(t / seconds, 1)


def tone(pitch, seconds, timbre=ROUND, attack=0.004, to=None, glide=None):
    """A struck note whose overtones fade first. With `to` it bends to that pitch within `glide` seconds."""
    samples, phase = [], 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        phase += math.tau * sweep(pitch, to or pitch, t, glide or seconds) / RATE
        mellowing = t / seconds
        value = sum(level * math.exp((1 - ratio) * mellowing) * math.sin(phase * ratio) for ratio, level in timbre)
        samples.append(value * envelope(t, seconds, attack))
    return samples


def noise(cutoff, to, seconds, attack=0.003, resonance=0.8):
    """Noise through a sweeping low-pass filter: a puff, a rumble or, with resonance, a whoosh."""
    source = random.Random(1)
    samples, low, band = [], 0.0, 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        tuning = 2 * math.sin(math.pi * sweep(cutoff, to, t, seconds) / RATE)
        low += tuning * band
        band += tuning * (source.uniform(-1, 1) - low - band / resonance)
        samples.append(low * envelope(t, seconds, attack))
    peak = max(map(abs, samples))
    return [sample / peak for sample in samples]


def mix(*layers):
    """Adds (start in seconds, gain, signal) layers together."""
    samples = [0.0] * max(int(start * RATE) + len(signal) for start, _, signal in layers)
    for start, gain, signal in layers:
        for i, sample in enumerate(signal, int(start * RATE)):
            samples[i] += gain * sample
    return samples


def melody(notes, step, seconds, timbre=GLASS, attack=0.004):
    """The notes one after another, `step` seconds apart; a step of 0 makes a chord."""
    return mix(*((i * step, 1, tone(note(n), seconds, timbre, attack)) for i, n in enumerate(notes.split())))


def echo(signal, delay, gain=0.25):
    """Two fading repeats, which give a dry signal some room."""
    return mix(*((i * delay, gain**i, signal) for i in range(3)))


# ---- The recipes. ----


def start_level():
    """The board powers up: a low swell under two rising fifths."""
    return mix(
        (0, 0.7, tone(note("A2"), 0.9, WARM, attack=0.12)),
        (0, 0.3, noise(300, 2400, 0.5, attack=0.2, resonance=2)),
        (0.08, 0.6, echo(melody("A3 E4 A4 E5", 0.085, 0.5), 0.13)),
    )


def open_portal():
    """A deep rising hum that breaks into a shimmer."""
    return mix(
        (0, 0.8, tone(note("A2"), 1.1, WARM, attack=0.4, to=note("A3"), glide=0.45)),
        (0, 0.6, noise(200, 3800, 1.0, attack=0.42, resonance=4)),
        (0.4, 0.2, echo(melody("E5 A5 B5 E6", 0.045, 0.45, PURE), 0.11, 0.35)),
    )


def create_tower():
    """Something solid locks into place."""
    return mix(
        (0, 1.0, tone(260, 0.17, ROUND, to=note("A2"), glide=0.06)),
        (0, 0.35, noise(3500, 600, 0.05)),
        (0.055, 0.4, melody("A4 E5", 0, 0.24)),
    )


def upgrade_tower():
    """A quick bright climb."""
    return mix((0, 1, echo(melody("C5 E5 G5 C6", 0.06, 0.32), 0.1)), (0, 0.5, tone(note("C4"), 0.45, WARM, 0.03)))


def explosion():
    """A round thud with a short rumble, soft enough for a row of cannons."""
    return mix(
        (0, 0.8, tone(170, 0.36, ROUND, to=52, glide=0.16)),
        (0, 1.0, noise(2200, 110, 0.52)),
    )


def hit():
    """Heard up to ten times a second, so no more than a soft tick."""
    return mix((0, 1, tone(620, 0.05, PURE, attack=0.002, to=330)), (0, 0.4, noise(2600, 900, 0.03, attack=0.002)))


def destroy1():
    """A bubble of glass pops."""
    return mix(
        (0, 1.0, tone(note("E4"), 0.11, ROUND, attack=0.002, to=note("A5"), glide=0.035)),
        (0, 0.4, noise(4200, 700, 0.13)),
        (0.03, 0.15, tone(note("E6"), 0.14, PURE)),
    )


def enemy_finish_map():
    """A life is lost: two hollow falling notes that carry over the fighting."""
    return mix(
        (0, 0.8, tone(note("F4"), 0.18, HOLLOW, to=note("E4"))),
        (0.12, 1.0, tone(note("B3"), 0.36, HOLLOW, to=note("A3"), glide=0.15)),
        (0.12, 0.6, tone(130, 0.25, PURE, to=65)),
    )


def game_over():
    """A slow descent on to a minor chord."""
    return mix(
        (0, 0.8, echo(melody("E5 C5 B4", 0.24, 0.6, ROUND, attack=0.012), 0.18)),
        (0.72, 0.55, melody("A2 E3 C4 A4", 0, 1.4, WARM, attack=0.03)),
    )


def win():
    """A small fanfare that lands on a wide major chord."""
    return mix(
        (0, 0.8, echo(melody("G4 C5 E5 G5", 0.11, 0.36), 0.11)),
        (0.5, 0.45, melody("C3 G3 E4 C5", 0, 1.4, WARM, attack=0.015)),
        (0.5, 0.4, echo(melody("C6 E6 G6", 0.07, 0.8, PURE), 0.16, 0.35)),
    )


def popup_show():
    """Two light notes, upwards."""
    return melody("E5 A5", 0.055, 0.15, ROUND)


def popup_hide():
    """Two light notes, downwards."""
    return melody("E5 A4", 0.05, 0.12, PURE)


def popup_open2():
    """A sheet slides up."""
    return mix(
        (0, 1.0, noise(350, 3200, 0.32, attack=0.1, resonance=2.5)),
        (0.02, 0.35, tone(note("A3"), 0.28, ROUND, attack=0.07, to=note("E4"), glide=0.12)),
    )


# The level of each sound's loudest tenth of a second, in decibels below full scale. The more often a sound is
# heard the quieter it is, and all leave room for the others to play on top.
LOUDNESS = {
    win: -13,
    game_over: -13,
    start_level: -15,
    enemy_finish_map: -14,
    open_portal: -16,
    upgrade_tower: -16,
    create_tower: -15,
    explosion: -17,
    popup_show: -20,
    popup_open2: -21,
    popup_hide: -22,
    destroy1: -23,
    hit: -30,
}


def at_loudness(signal, decibels):
    window = RATE // 10
    energy = max(sum(s * s for s in signal[i : i + window]) for i in range(0, len(signal), window // 10))
    gain = 10 ** (decibels / 20) / math.sqrt(energy / window)
    return [sample * gain for sample in signal]


def write(path, signal):
    if max(map(abs, signal)) >= 1:
        raise ValueError(f"{path.name} would clip")
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(signal)}h", *(round(sample * 32767) for sample in signal)))


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for recipe, decibels in LOUDNESS.items():
        signal = at_loudness(recipe(), decibels)
        write(FOLDER / f"{recipe.__name__}.wav", signal)
        print(f"{recipe.__name__:18} {len(signal) / RATE:.2f} s, peak {max(map(abs, signal)):.2f}")


if __name__ == "__main__":
    main()
