#include "forms.h"

#include "form_menu.h"
#include "formregistry.h"
#include "lessonmenu.h"

#include "samplewindows.h"

namespace {

template <typename Window>
Form *build()
{
    return new Window;
}

// A learner can ask a sample window for its lesson, and is told how; the
// lesson itself is only read then.
template <typename Window>
Form *buildSample()
{
    Form *window = new Window;
    offerLessonIn(window);
    return window;
}

struct Registered
{
    const char *name;
    Form *(*build)();
};

#define REGISTERED_SAMPLE(Window, folder) {#Window, buildSample<Window>},

// The program's forms: the menu first, then the samples of src/samples.cmake
// in its order. What goes through every window reads them back from the
// registry.
constexpr Registered Forms[] = {{"Form_menu", build<Form_menu>},
                                FOR_EACH_SAMPLE(REGISTERED_SAMPLE)};

#undef REGISTERED_SAMPLE

} // namespace

void addForms(FormRegistry &forms)
{
    for (const Registered &form : Forms)
        forms.add(QString::fromLatin1(form.name), form.build);
}
