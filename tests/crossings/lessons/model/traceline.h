#pragma once

#include "rowwriting.h"
#include "codeview.h"
#include "learnerbuild.h"
