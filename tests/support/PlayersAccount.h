// What a test process does to stand where a player's own account stands, though the tests run as root.
#pragma once

namespace hexward {

// Keeps the process from passing by the modes of files, as a player's own account cannot. Ends the process when the
// system refuses.
void LikeAPlayersAccount();

// Makes every lock of a file that the process asks for fail, as on a disk that offers none. For good.
void NoFileLocks();

}  // namespace hexward
