/*
 * Turns a form name into a new window by comparing it with each name that FOR_EACH_TWIN lists.
 */
#include "twinregistry.h"

#include "twinwindows.h"

QWidget *newTwin(const QString &form)
{
#define NEW_TWIN(name, Class, file)                                                                \
    if (form == QLatin1String(#name))                                                              \
        return new Class;
    FOR_EACH_TWIN(NEW_TWIN)
#undef NEW_TWIN
    return nullptr;
}
