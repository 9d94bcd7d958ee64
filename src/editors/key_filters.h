#pragma once

// Which typed characters the editors' boxes take. The windows call these for
// key presses that carry a character; cursor keys carry none and pass.

// The hour and minute boxes take the digits 0..9 and nothing else, not even
// Backspace. Delete (code 127) is no typing: it still removes text, and so
// does selecting the text and typing over it.
bool TimeBoxAcceptsKey(char32_t typed);

// What the details box receives for a typed character: a carriage return or
// a line feed becomes a space, so the details stay one line as typed.
char32_t DetailsKey(char32_t typed);
