// What the log of a sheet container holds after it refused one page from outside and read the shipped
// one instead: the page's own reason, the refusal naming the page, and no error.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/LogCapture.h"

namespace testing_support {

inline void ExpectPageRefusedAlone(const LogCapture& log, const std::string& page, const std::string& reason,
                                   const std::string& caseName) {
    SCOPED_TRACE(caseName);
    EXPECT_TRUE(log.AnyWarningContains(reason)) << reason;
    EXPECT_TRUE(log.AnyWarningContains("BaseSheetContainer->Fill: page '" + page +
                                       "' refused; the shipped page is used"));
    EXPECT_TRUE(log.Errors().empty()) << "a page refused alone is not an error";
}

}  // namespace testing_support
