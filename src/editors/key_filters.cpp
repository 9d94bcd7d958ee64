/*
 * Decides which typed characters the time boxes take (digits and code 127) and turns a typed line
 * break into a space for the details box.
 */
#include "editors/key_filters.h"

bool TimeBoxAcceptsKey(char32_t typed)
{
    // Digits pass, and so does code 127; every other character, Backspace included, is refused.
    return (typed >= U'0' && typed <= U'9') || typed == 0x7F;
}

char32_t DetailsKey(char32_t typed)
{
    return typed == U'\r' || typed == U'\n' ? U' ' : typed;
}
