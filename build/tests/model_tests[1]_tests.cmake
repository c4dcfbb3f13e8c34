add_test([=[Model.Builds]=]  /work/main/build/tests/model_tests [==[--gtest_filter=Model.Builds]==] --gtest_also_run_disabled_tests)
set_tests_properties([=[Model.Builds]=]  PROPERTIES WORKING_DIRECTORY /work/main/build/tests SKIP_REGULAR_EXPRESSION [==[\[  SKIPPED \]]==])
set(  model_tests_TESTS Model.Builds)
