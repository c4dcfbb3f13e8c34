file(REMOVE_RECURSE
  "CMakeFiles/daytab.dir/main.cpp.o"
  "CMakeFiles/daytab.dir/main.cpp.o.d"
  "daytab"
  "daytab.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/daytab.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
