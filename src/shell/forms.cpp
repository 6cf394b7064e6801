#include "forms.h"

#include "form_menu.h"
#include "formregistry.h"
#include "lessonloader.h"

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

// A sample window opens its lesson on F1; the lesson itself is only read
// then.
template <typename Window>
Form *buildSample()
{
    Form *window = new Window;
    installLessonKey(window);
    return window;
}

struct Registered
{
    const char *name;
    Form *(*build)();
};

// The one list of the program's forms: everything that goes through every
// window reads it back from the registry. The menu comes first.
constexpr Registered Forms[] = {
    {"Form_menu", build<Form_menu>}, {"form1", buildSample<form1>},
    {"form2", buildSample<form2>},   {"form3", buildSample<form3>},
    {"form4", buildSample<form4>},   {"form5", buildSample<form5>},
    {"form6", buildSample<form6>},   {"form7", buildSample<form7>},
    {"form8", buildSample<form8>},   {"form9", buildSample<form9>},
    {"form10", buildSample<form10>}, {"Form11", buildSample<Form11>},
};

} // namespace

void addForms(FormRegistry &forms)
{
    for (const Registered &form : Forms)
        forms.add(QString::fromLatin1(form.name), form.build);
}
