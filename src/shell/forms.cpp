#include "forms.h"

#include "form_menu.h"
#include "formregistry.h"
#include "placeholder.h"

// The demonstration windows.

// The calculator windows.
#include "Form11.h"
#include "form10.h"
#include "form8.h"
#include "form9.h"

namespace {

template <typename Window>
Form *build()
{
    return new Window;
}

FormRegistry::Builder placeholder(const char *name)
{
    return [name] { return new Placeholder(name); };
}

} // namespace

void addForms(FormRegistry &forms)
{
    forms.add("Form_menu", build<Form_menu>);

    forms.add("form1", placeholder("form1"));
    forms.add("form2", placeholder("form2"));
    forms.add("form3", placeholder("form3"));
    forms.add("form4", placeholder("form4"));
    forms.add("form5", placeholder("form5"));
    forms.add("form6", placeholder("form6"));
    forms.add("form7", placeholder("form7"));

    forms.add("form8", build<form8>);
    forms.add("form9", build<form9>);
    forms.add("form10", build<form10>);
    forms.add("Form11", build<Form11>);
}
