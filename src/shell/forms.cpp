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

} // namespace

void addForms(FormRegistry &forms)
{
    forms.add("Form_menu", build<Form_menu>);

    forms.add("form1", build<form1>);
    forms.add("form2", build<form2>);
    forms.add("form3", build<form3>);
    forms.add("form4", build<form4>);
    forms.add("form5", build<form5>);
    forms.add("form6", build<form6>);
    forms.add("form7", build<form7>);

    forms.add("form8", build<form8>);
    forms.add("form9", build<form9>);
    forms.add("form10", build<form10>);
    forms.add("Form11", build<Form11>);
}
