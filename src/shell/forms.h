#pragma once

class FormRegistry;

// Fills the registry with the program's forms: the menu, then the samples
// in the order of its buttons.
void addForms(FormRegistry &forms);
