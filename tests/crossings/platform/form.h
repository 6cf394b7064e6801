#pragma once

#include "layout.h"
#include "lessonhost.h"
