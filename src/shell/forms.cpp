#include "forms.h"

#include "form_menu.h"
#include "formregistry.h"

#include "Form11.h"
#include "form1.h"
#include "form10.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "form5.h"
#include "form6.h"
#include "form7.h"
#include "form8.h"
#include "form9.h"

namespace {

template <typename Window>
Form *build()
{
    return new Window;
}

struct Registered
{
    const char *name;
    Form *(*build)();
};

// The one list of the program's forms: everything that goes through every
// window reads it back from the registry. The menu comes first.
constexpr Registered Forms[] = {
    {"Form_menu", build<Form_menu>}, {"form1", build<form1>},   {"form2", build<form2>},
    {"form3", build<form3>},         {"form4", build<form4>},   {"form5", build<form5>},
    {"form6", build<form6>},         {"form7", build<form7>},   {"form8", build<form8>},
    {"form9", build<form9>},         {"form10", build<form10>}, {"Form11", build<Form11>},
};

} // namespace

void addForms(FormRegistry &forms)
{
    for (const Registered &form : Forms)
        forms.add(QString::fromLatin1(form.name), form.build);
}
