// Listed as pending: not a fault yet.
TEST(Fixture, Pending) { AdManager::ResetForTests(); }
