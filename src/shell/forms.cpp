#include "forms.h"

#include "form_menu.h"
#include "formregistry.h"
#include "placeholder.h"

namespace {

template <typename Window>
Form *build()
{
    return new Window;
}

} // namespace

void addForms(FormRegistry &forms)
{
    forms.add("Form_menu", build<Form_menu>);
    for (const char *name : {"form1", "form2", "form3", "form4", "form5", "form6", "form7",
                             "form8", "form9", "form10", "Form11"})
        forms.add(name, [name] { return new Placeholder(name); });
}
