#include "rowwriting.h"

#include "codeview.h"
#include "traceline.h"
#include "learnerbuild.h"
