#include "forms.h"
#include "lessonhost.h"
#include "lessonwindow.h"
