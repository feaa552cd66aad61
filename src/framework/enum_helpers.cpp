#include "framework/enum_helpers.h"
