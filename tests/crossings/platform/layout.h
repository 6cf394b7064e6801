#pragma once

#include "lessonhost.h"
