#pragma once

#include "rowwriting.h"
#include "layout.h"
#include "traceline.h"
