#pragma once

// The texts an editor sets by mode: its window caption and the caption of
// btnAdd, as language entries.
struct EditorCaptions {
    int Window = 0;
    int AddButton = 0;

    bool operator==(const EditorCaptions&) const = default;
};

inline constexpr int AddButtonEntry = 2;
inline constexpr int SaveButtonEntry = 3;

inline EditorCaptions RemindEditorCaptions(bool editing)
{
    return {editing ? 102 : 101, editing ? SaveButtonEntry : AddButtonEntry};
}

inline EditorCaptions EverydayEditorCaptions(bool editing)
{
    return {editing ? 111 : 110, editing ? SaveButtonEntry : AddButtonEntry};
}

inline EditorCaptions BirthdayEditorCaptions(bool editing)
{
    return {editing ? 113 : 112, editing ? SaveButtonEntry : AddButtonEntry};
}
