#pragma once

#include "layout.h"
