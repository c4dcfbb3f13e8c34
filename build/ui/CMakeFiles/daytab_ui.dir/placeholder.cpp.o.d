ui/CMakeFiles/daytab_ui.dir/placeholder.cpp.o: \
 /work/main/ui/placeholder.cpp /usr/include/stdc-predef.h
