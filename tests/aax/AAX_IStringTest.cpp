#include "AAX_IString.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// The host calls strings through their vtables, so the declared order of the virtual operations
// is the contract: slot 0 the destructor, then Length, MaxLength, Get, Set, assignment from a
// text and assignment from another AAX_IString.
//
// On the Itanium C++ ABI (GCC, Clang on x86-64) a pointer to a virtual member function stores
// 1 + the byte offset of its vtable entry, which gives the entry's index. The Windows ABI the
// host is built for gives a virtual destructor one vtable entry; the Itanium ABI gives it two
// (the complete-object and the deleting destructor). So here every operation after the
// destructor sits one entry further than its slot number: slot N is entry N + 1. Finding Length
// at entry 2 also proves that the destructor, and nothing else, comes first.

namespace
{
constexpr std::ptrdiff_t itaniumDestructorEntries = 2;

struct ItaniumMemberFunctionPointer
{
    std::uintptr_t pointer;
    std::ptrdiff_t adjustment;
};

template<typename MemberFunction>
std::ptrdiff_t vtableEntryOf (MemberFunction function)
{
    static_assert (sizeof (MemberFunction) == sizeof (ItaniumMemberFunctionPointer));

    ItaniumMemberFunctionPointer raw;
    std::memcpy (&raw, &function, sizeof (raw));

    EXPECT_EQ (raw.pointer & 1u, 1u) << "not a virtual operation";
    EXPECT_EQ (raw.adjustment, 0);
    return static_cast<std::ptrdiff_t> ((raw.pointer - 1) / sizeof (void*));
}

std::ptrdiff_t itaniumEntryOfSlot (std::ptrdiff_t slot)
{
    return slot + itaniumDestructorEntries - 1;
}
} // namespace

TEST (AAX_IString, IsAPureInterfaceWithAVirtualDestructor)
{
    EXPECT_TRUE (std::is_abstract_v<AAX_IString>);
    EXPECT_TRUE (std::has_virtual_destructor_v<AAX_IString>);
    EXPECT_EQ (sizeof (AAX_IString), sizeof (void*)) << "the interface holds no data";
}

TEST (AAX_IString, VirtualOperationsKeepTheirSlotOrder)
{
#if defined(__GXX_ABI_VERSION) && (defined(__x86_64__) || defined(__i386__))
    using TextAssignment = AAX_IString& (AAX_IString::*)(const char*);
    using StringAssignment = AAX_IString& (AAX_IString::*)(const AAX_IString&);

    EXPECT_EQ (vtableEntryOf (&AAX_IString::Length), itaniumEntryOfSlot (1));
    EXPECT_EQ (vtableEntryOf (&AAX_IString::MaxLength), itaniumEntryOfSlot (2));
    EXPECT_EQ (vtableEntryOf (&AAX_IString::Get), itaniumEntryOfSlot (3));
    EXPECT_EQ (vtableEntryOf (&AAX_IString::Set), itaniumEntryOfSlot (4));
    EXPECT_EQ (vtableEntryOf (static_cast<TextAssignment> (&AAX_IString::operator=)), itaniumEntryOfSlot (5));
    EXPECT_EQ (vtableEntryOf (static_cast<StringAssignment> (&AAX_IString::operator=)), itaniumEntryOfSlot (6));
#else
    GTEST_SKIP() << "reads vtable entries the Itanium C++ ABI way on x86";
#endif
}
