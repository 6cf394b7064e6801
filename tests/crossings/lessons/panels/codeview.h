#pragma once

#include "rowwriting.h"
#include "traceline.h"
#include "lessonwindow.h"
