#pragma once

// What screen readers are told beyond what Qt tells them: each window is
// a window, named by its title. Installed once, with the toolkit.
void installAccessibility();
