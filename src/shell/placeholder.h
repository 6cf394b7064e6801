#pragma once

#include "form.h"

// An empty window titled with its form's name, standing in for a sample
// window that has not been written yet.
class Placeholder : public Form
{
public:
    explicit Placeholder(const char *name);
};
