Angola : Peace Day
Senegal : National Holiday
Taiwan : Children's Day
