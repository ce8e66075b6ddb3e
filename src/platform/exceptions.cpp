/*
 * Ends an operation by throwing EAbort, so Abort never returns.
 */
#include "exceptions.h"

void Abort()
{
    throw EAbort();
}
