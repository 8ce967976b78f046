/*
 * Checks in every frame whether the preferences report a trouble with saving, and opens one alert
 * for it. TellIfNew compares that trouble with the flag told, AlertFor chooses the title, and Why
 * turns the kind of trouble, or the system's error behind a failed write, into a text with a
 * remedy. The watch lasts for the whole run but each alert only as long as its scene, so the flag
 * has to outlive scenes.
 */
#include "game/dialogs/SaveAlert.h"

#include "engine/app/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/reactive/Scheduler.h"
#include "engine/scene/Scenes.h"
#include "game/dialogs/DialogService.h"
#include "game/model/Game.h"

#include <fmt/core.h>

#include <cstdlib>

namespace hexward {
namespace {

// Whether the trouble that stands now has been told.
bool& told = AppStatic(false);

// As the player would type it, and safe among the alert's tags.
std::string Shown(std::string path) {
    const char* home = std::getenv("HOME");
    // An unset HOME must not reach std::string as a null pointer. An empty one would make the
    // prefix "/", and /data/p would wrongly turn into ~/data/p.
    const std::string prefix = home && *home ? std::string(home) + "/" : std::string();
    if (!prefix.empty() && path.starts_with(prefix)) path = "~/" + path.substr(prefix.size());
    for (char& letter : path) {
        // ParseXML would take brackets in a folder's name for a tag: a<br>b would break the line,
        // and so it is shown as a?br?b.
        if (letter == '<' || letter == '>' || letter == '\n') letter = '?';
    }
    return path;
}

// Sorts the system's errors by what the player can do about them. An error without a remedy of its
// own falls through to the last text, which quotes the system's message.
std::string WhyNotWritten(const SaveTrouble& trouble) {
    const std::string where = Shown(trouble.path);
    const std::error_code& error = trouble.error;
    // std::errc has no name for a used-up disk quota, so EDQUOT is compared with the bare error
    // number.
    if (error == std::errc::no_space_on_device || error.value() == EDQUOT || error == std::errc::file_too_large) {
        return fmt::format(
            "There is no room left for your progress in {}.<br><br>Make room on that disk, and the next "
            "save will go through.",
            where);
    }
    if (error == std::errc::read_only_file_system) {
        return fmt::format(
            "The folder {} is on a disk that may only be read, so your progress cannot be saved "
            "there.<br><br>Start Hexward with --prefs and a file on another disk.",
            where);
    }
    // Systems report a refused write under either of these two codes, and the remedy is the same
    // for both.
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
        return fmt::format(
            "Your account may not write in the folder {}, so your progress cannot be saved. A run as "
            "another user may have made it.<br><br>Make the folder yours again, or start Hexward with "
            "--prefs and a file in a folder of your own.",
            where);
    }
    return fmt::format("Your progress could not be saved to {}: {}.<br><br>The next save will try again.", where,
                       error.message());
}

// The texts also say whether this run can still save, so they must stay in step with how the
// preferences treat each kind.
std::string Why(const SaveTrouble& trouble) {
    using enum SaveTrouble::Kind;
    const std::string where = Shown(trouble.path);
    switch (trouble.kind) {
        case InUseElsewhere:
            return fmt::format(
                "Hexward is open in another window too, and that one keeps your progress in {}.<br><br>"
                "You can play here, but this window saves nothing, so that your progress in the other "
                "one stays safe.",
                where);
        case LockCannotBeOpened:
            return fmt::format(
                "Hexward may not open its lock file {}, which tells whether it is open in another "
                "window too. A run as another user may have left it.<br><br>Once no other window of "
                "Hexward is open, remove that file and start Hexward again. Until then this window "
                "saves nothing, so that no progress is overwritten.",
                where);
        case NoLocks:
            return fmt::format(
                "The disk that holds {} cannot lock files, so Hexward cannot tell whether it is open "
                "in another window too.<br><br>This window saves nothing, so that no progress is "
                "overwritten. To save, start Hexward with --prefs and a file on another disk.",
                where);
        case NotAFile:
            return fmt::format(
                "Your progress should be kept in {}, but that is not a file.<br><br>Move it away and "
                "start Hexward again, or start it with --prefs and another file.",
                where);
        case LinksLeadNowhere:
            return fmt::format(
                "Your progress should be kept in {}, but that link leads round in a loop.<br><br>Mend "
                "or remove the link and start Hexward again.",
                where);
        // For this kind and the next one the text promises that the next save goes through once
        // the folder is there. The five kinds above speak of a new start or of a window that saves
        // nothing.
        case NoFolder:
            return fmt::format(
                "The folder {}, where your progress should be kept, is not there.<br><br>Make it, and "
                "the next save will go there, or start Hexward with --prefs and a file in a folder "
                "that is there.",
                where);
        case FileInPlaceOfFolder:
            return fmt::format(
                "Your progress should be kept inside {}, but that is a file, not a folder.<br><br>Move that file "
                "away and make a folder of that name, and the next save will go there, or start Hexward with --prefs "
                "and a file in a folder that is there.",
                where);
        case CannotWrite: return WhyNotWritten(trouble);
    }
    // Reached only by a value that has no case above. As there is no default label, a compiler
    // that checks switches can point out a kind added later.
    return {};
}

AlertConfig AlertFor(const SaveTrouble& trouble) {
    // In this case progress is still being kept, by the other window, so the title does not say
    // that saving has failed.
    const bool elsewhere = trouble.kind == SaveTrouble::Kind::InUseElsewhere;
    return {.title = elsewhere ? "Already running" : "Not saving",
            .description = Why(trouble),
            .confirmText = "OK",
            .showBackground = true,
            .dialogWidth = 1100};
}

void TellIfNew() {
    const std::optional<SaveTrouble>& trouble = Preferences::Get().Trouble();
    // Comes before the early return, so that the flag is also cleared while no scene is there to
    // show an alert.
    if (!trouble) told = false;
    // Between two scenes there is nowhere to show it.
    if (!trouble || told || !Game::canvasDialog) return;
    // Set before the alert opens and not once it is answered: this function runs again in the next
    // frame and would open a second one.
    told = true;
    // Not only one: it may come while an unlock message stands, and must not give way to it.
    Run(Scenes::Get().SceneLifetime(),
        Game::dialogService->OpenAlert(Game::canvasDialog->Object(), AlertFor(*trouble), false));
}

}  // namespace

void SaveAlert::Watch() {
    EveryFrame(Application::Get().RunLifetime(), TellIfNew);
}

}  // namespace hexward
