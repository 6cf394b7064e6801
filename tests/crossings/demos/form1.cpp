#include "form1.h"

#include "lessonwindow.h"
#include "lessonhost.h"
