// A test that resets process-wide state by hand: the check must name both calls.
TEST(Fixture, ResetsByHand) {
    LevelManager::ResetForTests();
    Localizator::ResetForTesting();
    engine::testing::ResetProcessState();
}
