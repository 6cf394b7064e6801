#pragma once

#include "layout.h"
#include "lessonhost.h"
#include "layoutrules.h"
