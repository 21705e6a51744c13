// A library the stand-in module needs; the tests run without it.
extern "C" int frontend_test_vanishing_value() { return 1; }
