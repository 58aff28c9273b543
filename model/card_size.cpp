/*
 * Defines the shared card size; both values start at zero.
 */
#include "model/card_size.h"

int g_CardWidth = 0;
int g_CardHeight = 0;
