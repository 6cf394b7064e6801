#include "crossingwindow.h"
#include <QLabel>
#include "values.h"
#include <vector>
