# Empty dependencies file for daytab.
# This may be replaced when dependencies are built.
