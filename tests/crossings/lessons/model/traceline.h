#pragma once

#include "rowwriting.h"
#include "codeview.h"
