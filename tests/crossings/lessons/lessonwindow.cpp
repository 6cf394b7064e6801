#include "lessonwindow.h"

#include "form.h"
#include "form1.h"
#include "forms.h"
