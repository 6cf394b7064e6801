#pragma once

class FormRegistry;

// Fills the registry with the program's twelve forms.
void addForms(FormRegistry &forms);
