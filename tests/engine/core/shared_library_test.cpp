// A library opened at run time: the first file name that loads is used, and what fails says why.

#include <gtest/gtest.h>

#include "engine/core/shared_library.hpp"

namespace {

using cosine = double (*)(double);

TEST(shared_library, opens_the_first_file_that_loads_and_finds_its_functions) {
    engine::shared_library maths({"libnot-there.so.9", "libm.so.6"});
    ASSERT_TRUE(maths.loaded()) << maths.error();
    cosine cos = nullptr;
    ASSERT_TRUE(maths.find(cos, "cos"));
    EXPECT_DOUBLE_EQ(cos(0.0), 1.0);
    EXPECT_FALSE(maths.find(cos, "no_such_function"));
    EXPECT_EQ(cos, nullptr);
    EXPECT_NE(maths.error().find("no_such_function"), std::string::npos) << maths.error();
}

TEST(shared_library, a_missing_library_says_so_and_finds_nothing) {
    engine::shared_library missing({"libnot-there.so.9"});
    EXPECT_FALSE(missing.loaded());
    EXPECT_NE(missing.error().find("libnot-there.so.9"), std::string::npos) << missing.error();
    cosine cos = nullptr;
    EXPECT_FALSE(missing.find(cos, "cos"));
}

}  // namespace
