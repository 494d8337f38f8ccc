#include <gtest/gtest.h>
TEST (EmbeddedResourcesTest, Placeholder) {}
