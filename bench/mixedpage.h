#pragma once

#include "page/webpage.h"

/** A page whose blocks cycle through all six kinds with typical field lengths. */
WebPage MixedPage(int count);
