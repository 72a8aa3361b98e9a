#pragma once
// The title screen.
constexpr const char* TITLE_VERSION = "Version2.21";

void UpdateTitle();
void DrawTitle();
