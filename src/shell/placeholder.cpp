/*
 * A layout without controls, 4800 by 3600 units: 320 by 240 pixels.
 */
#include "placeholder.h"

Placeholder::Placeholder(const char *name) : Form({{name, name, System, System, 4800, 3600}, {}}) {}
