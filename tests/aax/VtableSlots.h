#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

// The host calls objects through their vtables, so the declared order of an interface's virtual
// operations is part of the contract with the host.
//
// On the Itanium C++ ABI (GCC, Clang on x86) a pointer to a virtual member function stores
// 1 + the byte offset of its vtable entry, which gives the entry's index. The host's own
// interfaces (IACFUnknown and everything derived from it) have no virtual destructor, so there
// slot N is entry N on every ABI. The library's interfaces start with a virtual destructor: the
// Windows ABI the host is built for gives it one vtable entry, the Itanium ABI two (the
// complete-object and the deleting destructor), so there slot N is entry N + 1.

#if defined(__GXX_ABI_VERSION) && (defined(__x86_64__) || defined(__i386__))
#define AAX_ITANIUM_VTABLES 1
#else
#define AAX_ITANIUM_VTABLES 0
#endif

/** Skips the calling test where vtable entries cannot be read the Itanium way. */
#if AAX_ITANIUM_VTABLES
#define AAX_REQUIRE_ITANIUM_VTABLES() \
    do                                \
    {                                 \
    } while (false)
#else
#define AAX_REQUIRE_ITANIUM_VTABLES() GTEST_SKIP() << "reads vtable entries the Itanium C++ ABI way on x86"
#endif

namespace VtableSlots
{
/** A virtual operation by name, with the vtable entry its member pointer names. */
struct Operation
{
    const char* name;
    std::ptrdiff_t entry;
};

/** An operation and the slot it must occupy. */
struct Row
{
    Operation operation;
    std::ptrdiff_t slot;
};

template<typename MemberFunction>
Operation operation (const char* name, MemberFunction function)
{
#if AAX_ITANIUM_VTABLES
    struct ItaniumMemberFunctionPointer
    {
        std::uintptr_t pointer;
        std::ptrdiff_t adjustment;
    };

    static_assert (sizeof (MemberFunction) == sizeof (ItaniumMemberFunctionPointer));

    ItaniumMemberFunctionPointer raw;
    std::memcpy (&raw, &function, sizeof (raw));

    EXPECT_EQ (raw.pointer & 1u, 1u) << name << " is not a virtual operation";
    EXPECT_EQ (raw.adjustment, 0) << name << " is not in the primary vtable";
    return { name, static_cast<std::ptrdiff_t> ((raw.pointer - 1) / sizeof (void*)) };
#else
    (void) function;
    return { name, -1 };
#endif
}

/** Expects each operation at entry slot + `extraEntries`. */
inline void expectSlots (std::initializer_list<Row> rows, std::ptrdiff_t extraEntries)
{
    for (const auto& row : rows)
        EXPECT_EQ (row.operation.entry, row.slot + extraEntries) << row.operation.name << " should take slot " << row.slot;
}

/** A host interface: no destructor, slot N is entry N. */
inline void expectHostSlots (std::initializer_list<Row> rows)
{
    expectSlots (rows, 0);
}

/** A library interface: slot 0 is the virtual destructor, which takes two entries here. */
inline void expectLibrarySlots (std::initializer_list<Row> rows)
{
    expectSlots (rows, 1);
}
} // namespace VtableSlots

/** An operation named by its member, e.g. AAX_OP (AAX_IString::Length). */
#define AAX_OP(member) VtableSlots::operation (#member, &member)

/** One of several overloads, picked by its member-function pointer type. */
#define AAX_OVERLOAD(Type, member) VtableSlots::operation (#member, static_cast<Type> (&member))
