// The kernel's service call.
#pragma once

constexpr int SP_AUTOSAVE = 998;
constexpr int SP_AUTORESTORE = 999;

int special(int code, int* result);
// Deletes the automatic save, its history and the last-screen file.
void zap_dump();
