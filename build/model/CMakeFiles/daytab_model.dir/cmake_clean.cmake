file(REMOVE_RECURSE
  "CMakeFiles/daytab_model.dir/calendar.cpp.o"
  "CMakeFiles/daytab_model.dir/calendar.cpp.o.d"
  "libdaytab_model.a"
  "libdaytab_model.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/daytab_model.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
