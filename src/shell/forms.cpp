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

} // namespace

void addForms(FormRegistry &forms)
{
    forms.add("Form_menu", build<Form_menu>);

    forms.add("form1", buildSample<form1>);
    forms.add("form2", buildSample<form2>);
    forms.add("form3", buildSample<form3>);
    forms.add("form4", buildSample<form4>);
    forms.add("form5", buildSample<form5>);
    forms.add("form6", buildSample<form6>);
    forms.add("form7", buildSample<form7>);

    forms.add("form8", buildSample<form8>);
    forms.add("form9", buildSample<form9>);
    forms.add("form10", buildSample<form10>);
    forms.add("Form11", buildSample<Form11>);
}
