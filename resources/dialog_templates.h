// The program's dialog templates (ids 130 to 185) as static data.
#pragma once
#include <span>

#include "dialog_template.h"

// Every dialog template of the program, in ascending order of id.
std::span<const platform::dialogs::DialogTemplate> DialogTemplates();

// Registers every dialog template with the layer, and the bitmaps the templates show
// (RegisterBitmaps). Safe to call more than once.
void RegisterDialogTemplates();
