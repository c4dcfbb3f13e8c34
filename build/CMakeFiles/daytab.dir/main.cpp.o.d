CMakeFiles/daytab.dir/main.cpp.o: /work/main/main.cpp \
 /usr/include/stdc-predef.h
