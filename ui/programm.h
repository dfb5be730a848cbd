#pragma once

// The id under which the desktop knows the program: its menu entry
// <id>.desktop, its AppStream metadata and its icon carry this name.
inline constexpr const char* PROGRAMM_ID = "de.mustrolan.Mustrolan";

// Gives the application its name, version, desktop entry and window icon,
// so that task bar, window list and menu show the same program.
void programm_benennen();
