file(REMOVE_RECURSE
  "CMakeFiles/daytab_ui.dir/placeholder.cpp.o"
  "CMakeFiles/daytab_ui.dir/placeholder.cpp.o.d"
  "libdaytab_ui.a"
  "libdaytab_ui.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/daytab_ui.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
